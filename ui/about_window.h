#pragma once

#include <QWidget>

class QLabel;

namespace zuk::ui {

// The about window: who made the game and how to reach them.
class Form3 : public QWidget {
    Q_OBJECT
  public:
    explicit Form3(QWidget* parent = nullptr);

    // Controls, by their designed names, in declaration order.
    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
};

} // namespace zuk::ui
