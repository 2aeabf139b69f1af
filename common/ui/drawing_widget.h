#pragma once

#include "common/drawing.h"

#include <QWidget>

namespace nuvra {

/// Shows a Drawing scaled to the widget's room, its proportions kept, centred on the picture's ground.
class DrawingWidget : public QWidget {
public:
    DrawingWidget(const Drawing& drawing, const QString& name, QString fontFamily);

    QSize sizeHint() const override { return m_drawing.size(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Drawing& m_drawing;
    QString m_fontFamily;
};

} // namespace nuvra
