#pragma once

#include <QLabel>

namespace quendara {

// A label that acts as a menu entry or a link: it reports clicks and the
// mouse coming over it. Given focus, Enter, Return or Space clicks it, and
// its property "keys" is true for style sheets to show it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void clicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showKeys(bool on);
};

}  // namespace quendara
