// soloqt: a process that loads Qt Core and does nothing else, the floor under the time of
// every process linked to it (the Quillex runner among them): the dynamic loader maps Qt
// Core and the libraries it needs (ICU, GLib, PCRE2, zstd...) and binds all their symbols
// at start-up, as they are linked with BIND_NOW. The argument (a script file) is ignored.
#include <QString>

int main(int argc, char **argv)
{
    // One call into Qt Core, so that the library is loaded whatever the linker drops.
    return QString::fromLocal8Bit(argc > 0 ? argv[0] : "").isEmpty() ? 1 : 0;
}
