/*
 * Builds a captioned box around a given layout, and plain-text labels to stand beside values. The
 * caption and the back colour are copied from the Frame by a closure handed to `follow`.
 */
#include "common/ui/value_frame.h"

#include "common/colors.h"
#include "common/ui/bound_widgets.h"

#include <QVBoxLayout>

namespace nuvra {

QFrame* valueFrameFor(const Frame& frame, const QString& name, QLayout* content, const QFont& headingFont) {
    auto* box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    auto* heading = new FittedLabel{headingFont};

    auto* column = new QVBoxLayout{box};
    column->setContentsMargins(8, 4, 8, 8);
    column->setSpacing(4);
    column->addWidget(heading);
    // The stretch sends spare height to the content and not to the heading. The box's layout takes
    // over `content`.
    column->addLayout(content, 1);

    // The closure holds `frame` by reference, so the frame must exist for as long as the closure
    // can run.
    follow(frame, box, name, [&frame, box, heading] {
        heading->showText(frame.caption());
        setColors(box, color::White, frame.backColor());
    });
    return box;
}

QLabel* legend(const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel{text};
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

} // namespace nuvra
