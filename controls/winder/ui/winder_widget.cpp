/*
 * Paints a Winder from a cached image. A change in the model drops the image and asks for a
 * repaint; paintEvent then fetches it through Image(), which calls Redraw if it is missing or of
 * the wrong size. The course is a child label in the top right corner, with its own connection to
 * the model.
 */
#include "controls/winder/ui/winder_widget.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "controls/winder/ui/rose_drawing.h"

#include <QPainter>
#include <QVBoxLayout>

namespace nuvra {

WinderWidget::WinderWidget(const Winder& winder, const QString& name) : m_winder{winder} {
    // The rose of a lost instrument is hidden, and the values around it must stay where the eye expects them.
    QSizePolicy policy{QSizePolicy::Expanding, QSizePolicy::Expanding};
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);

    addCourseLabel();
    follow(winder, this, name, [this] {
        setFrameShape(m_winder.rose().BorderStyle == Rose::Border::SingleLine ? QFrame::Box : QFrame::NoFrame);
        m_image = {};
        update();
    });
}

const QImage& WinderWidget::Image() {
    // Compared in device pixels: contents of 300 by 200 at a ratio of 1.5 need 450 by 300. A null
    // image has size 0 by 0, so a dropped one fails the test too, as does a move to a screen of
    // another ratio.
    if (m_image.size() != contentsRect().size() * devicePixelRatio()) Redraw();
    return m_image;
}

void WinderWidget::paintEvent(QPaintEvent* event) {
    // The temporary painter ends with this statement, before QFrame opens its own on the same
    // widget. The frame is drawn last and so lies over the image.
    QPainter{this}.drawImage(contentsRect().topLeft(), Image());
    QFrame::paintEvent(event);
}

void WinderWidget::addCourseLabel() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(sansFont(29)); // 21.75 point
    follow(m_winder.Label1(), label, "Label1", [label, &course = m_winder.Label1()] {
        label->setText(course.caption());
        setColors(label, course.foreColor(), course.backColor());
    });

    auto* corner = new QVBoxLayout{this};
    corner->setContentsMargins({});
    corner->addWidget(label, 0, Qt::AlignTop | Qt::AlignRight);
}

void WinderWidget::Redraw() {
    const QSize size = contentsRect().size();
    m_image = QImage{size * devicePixelRatio(), QImage::Format_RGB32};
    if (m_image.isNull()) return;
    // With the ratio set, the painter works in logical pixels, which is why drawRose gets the
    // unscaled size.
    m_image.setDevicePixelRatio(devicePixelRatio());
    m_image.fill(m_winder.backColor());
    QPainter painter{&m_image};
    drawRose(painter, size, m_winder.rose());
}

} // namespace nuvra
