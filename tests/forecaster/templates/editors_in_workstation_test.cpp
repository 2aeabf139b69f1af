/*
 * Drives the editors inside a started rig, so that form, panel and frame exchange are tested
 * together. Command3 composes the TREND, and Command1 then hands both wordings to the panel and
 * closes the form. After CommPeredTREND the reply to the next frame carries them.
 */
#include "tests/support/forecaster_rig.h"

// The template editors inside the forecaster's workstation: what FormTrend composes reaches the observer with the next
// reply, and ShowTAF opens the TAF editor over the main window.
namespace nuvra::forecaster {
namespace {

TEST(TemplateEditorsInTheWorkstation, ATrendComposedInTheEditorIsHandedBackWithTheNextReply) {
    ForecasterRig rig{"2031-03-14 09:07:40"};
    ASSERT_TRUE(rig.start());
    rig.send(FrameContent{});
    // Takes the first reply out of the way, so that the check at the end sees the later reply
    // alone.
    rig.written();

    FormTrend& editor = rig.program->formTrend();
    editor.Show();
    EXPECT_TRUE(editor.isActive());
    EXPECT_TRUE(rig.keyboard.capsLock);
    editor.group.cbPoint.pick(TEMPO);
    editor.CheckTL.setChecked(false);
    editor.MaskFM.typeKeys("1100");
    editor.group.MaskEdBox[1].typeKeys("270");
    editor.group.MaskEdBox[2].typeKeys("07");
    editor.group.Check1[3].setChecked(false);
    editor.group.MaskEdBox[4].typeKeys("CAVOK");
    editor.Command3.click();
    editor.Command1.click();
    EXPECT_FALSE(editor.isShown());

    const Panel& panel = rig.program->panel;
    EXPECT_EQ(panel.TextTrend.text(), "TEMPO FM1100 27007MPS  CAVOK ");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND TEMPO FM1100 270/07MPS  CAVOK ");
    rig.program->panel.CommPeredTREND.click();
    rig.clock.advance(15s);
    rig.send(FrameContent{});
    // The reply drops the trailing blank that both panel boxes still hold, but keeps the two
    // blanks before CAVOK.
    EXPECT_EQ(rig.written(),
              replyBytes("[OK;RF;TM:TEMPO FM1100 27007MPS  CAVOK;TMR:TREND TEMPO FM1100 270/07MPS  CAVOK;]"));
}

TEST(TemplateEditorsInTheWorkstation, ShowTafOpensTheTafEditorAboveTheMainWindow) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    rig.program->ShowTAF();
    const FormTAF& editor = rig.program->formTAF();
    EXPECT_TRUE(editor.isActive());
    EXPECT_TRUE(rig.keyboard.capsLock);
    EXPECT_EQ(editor.ManualTAF.text(), "MAMA МЫЛА РАМУ.");
}

} // namespace
} // namespace nuvra::forecaster
