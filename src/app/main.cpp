// Cerulvane: the program's entry point.
#include <shell/applicazione.h>

int main(int argc, char **argv)
{
    return Applicazione::esegui(argc, argv);
}
