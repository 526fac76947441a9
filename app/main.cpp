// The program's entry point: the application object lives on main's stack
// for the whole run; everything else starts in runProgram.
#include "ui/mainwindow/DravoApplication.h"

int main(int argc, char** argv)
{
    DravoApplication app(argc, argv);
    return runProgram();
}
