#include "tests/support/observer_rig.h"

#include <QDir>

// A corrected METAR, a late METAR and a further telegram sent from the desk of the whole observer, in each of the four
// ways that telegrams leave, to the simulated telegraph PC and message-exchange program and to their answers.
namespace nuvra::observer {
namespace {

using namespace std::chrono_literals;

const QString Today = "2031_03/14_03";
constexpr auto Corrected = "METAR COR UKNN 141030Z 25004MPS 9999 SKC 10/05 Q1015";
constexpr auto Late = "METAR UKNN 141030Z 25004MPS 9999 SKC 10/05 Q1015";

struct Outcome {
    QStringList taken; ///< by the telegraph PC or the message-exchange program, as kind and report
    QStringList told;  ///< the journal's records of how each ended
};

Outcome sendInMode(int mode) {
    ObserverRig rig{"2031-03-14 10:33:00"};
    rig.set("VidPosilkiSvodki", QString::number(mode), "TESK_Svyaz");
    QString world = QString::fromUtf8(rig.files.read("simulator/simulator.ini"));
    if (mode == 1) world.replace("Telegraph=4", "Telegraph=1");
    if (mode == 2) {
        for (const QString key : {"GALEN_Path", "Outbox", "SendErrorBox", "InBox"})
            rig.set(key, "galen\\" + key, "TESK_Svyaz");
        for (const QString folder : {"galen/Outbox", "galen/SendErrorBox"})
            QDir{}.mkpath(rig.files.path(folder));
        world += "\n[Galen]\nOutbox=../galen/Outbox\nErrorBox=../galen/SendErrorBox\n";
    }
    rig.files.write("simulator/simulator.ini", world.toUtf8());
    EXPECT_TRUE(rig.start()) << mode;

    // The further telegram first: the folders' hand-over disables its button until the telegram in flight ends.
    Panel& panel = rig.panel();
    if (mode > 1) {
        panel.VidTelegr.pick(0); // AVIA, which starts from its time group
        panel.EditSvodka.setText(panel.EditSvodka.text() + "ВПП 25 ЗАКРЫТА");
        panel.SendSvodka.click();
    }
    panel.txtCorMetar.setText(Corrected);
    panel.cmSendCorM.click();
    panel.TxtOpoz.setText(Late);
    panel.cmSendOpoz.click();
    for (int second = 0; second < 150; ++second) {
        rig.clock.advance(1s);
        if (simulator::GalenProgram* galen = rig.world->galen()) galen->look();
    }

    Outcome outcome;
    const auto reportOf = [](const QString& telegram) {
        for (const QString& report : {QString{Corrected}, QString{Late}, QString{"AVIA 1410331 ВПП 25 ЗАКРЫТА"}})
            if (telegram.contains(report)) return report;
        return "? " + telegram;
    };
    if (simulator::GalenProgram* galen = rig.world->galen())
        for (const QString& telegram : galen->taken())
            outcome.taken += reportOf(telegram);
    for (const QString& telegram : rig.world->telegraphs().at(0)->taken())
        outcome.taken += reportOf(telegram);
    for (const QString& record : rig.journal(Today))
        if (record.contains("Квитанция") || record.contains("НЕ ОТВЕЧАЕТ") || record.contains("не отправлена"))
            outcome.told += record.mid(9); // without the time
    return outcome;
}

TEST(HandOverModes, CorrectionsLateMetarsAndFurtherTelegramsEndAsEachWaySays) {
    const QString receipt = "Сообщение передано станции связи. Квитанция получена.";

    const Outcome telegraph = sendInMode(1);
    EXPECT_THAT(telegraph.taken, ElementsAre(Corrected, Late));
    EXPECT_THAT(telegraph.told, ElementsAre(receipt, receipt));

    const Outcome folders = sendInMode(2);
    EXPECT_THAT(folders.taken, ElementsAre("AVIA 1410331 ВПП 25 ЗАКРЫТА", Corrected, Late));
    EXPECT_THAT(folders.told, ElementsAre("Телеграмма \"AVIA\" была отправлена. Квитанция получена.",
                                          "Телеграмма \"METAR COR\" была отправлена. Квитанция получена.",
                                          "Телеграмма \"METAR\" была отправлена. Квитанция получена."));

    // The templates are filled, and nothing goes: the reports end unanswered, the further telegram, left in the
    // program's own folder for a message-exchange program that is not there, as not sent.
    const Outcome none = sendInMode(3);
    EXPECT_THAT(none.taken, IsEmpty());
    ASSERT_THAT(none.told, SizeIs(3));
    EXPECT_EQ(none.told[0], "Ошибка связи!!! Телеграмма \"AVIA\" не отправлена.");
    EXPECT_THAT(none.told[1].toStdString(), testing::StartsWith("*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма "));
    EXPECT_THAT(none.told[2].toStdString(), testing::StartsWith("*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма "));

    const Outcome answered = sendInMode(4);
    EXPECT_THAT(answered.taken, ElementsAre("AVIA 1410331 ВПП 25 ЗАКРЫТА", Corrected, Late));
    EXPECT_THAT(answered.told, ElementsAre(receipt, receipt, receipt));
}

} // namespace
} // namespace nuvra::observer
