#pragma once

#include "common/drawing.h"

#include <QWidget>

namespace nuvra {

/// Shows a Drawing stretched over the widget's whole room.
class DrawingWidget : public QWidget {
public:
    DrawingWidget(const Drawing& drawing, const QString& name, QString fontFamily);

    QSize sizeHint() const override { return m_drawing.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Drawing& m_drawing;
    QString m_fontFamily;
};

} // namespace nuvra
