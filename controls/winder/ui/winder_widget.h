#pragma once

#include "controls/winder/winder.h"

#include <QFrame>
#include <QImage>

namespace nuvra {

/// Shows a Winder. The rose is drawn anew for each change and each size, at the screen's own resolution, and kept in an
/// image for the repaints in between.
class WinderWidget : public QFrame {
public:
    WinderWidget(const Winder& winder, const QString& name);

    const QImage& Image();

    QSize minimumSizeHint() const override { return {120, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addCourseLabel();
    void Redraw();

    const Winder& m_winder;
    QImage m_image; // null after a change
};

} // namespace nuvra
