#pragma once
// Inside platform/ only: the framework's application object of the program
// and of the test executables.
#include <QApplication>
#include <QIcon>

namespace plat::detail {

// The program's icon: the icon theme's, else the pictures beside the
// program (its build folder's, or the installed tree's); empty when none is
// found.
QIcon programIcon();

// Every key and mouse event is handled inside an InputEventScope
// (Keyboard_p.h), whoever receives it.
class PlatformApplication : public QApplication {
public:
    PlatformApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace plat::detail
