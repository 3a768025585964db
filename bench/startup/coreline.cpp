// The floor of a text-only run of mirtal-calc: a QtCore program that prints one line.

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::puts("Частоты вращения:");
    return 0;
}
