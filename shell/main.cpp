#include "shell/gui/startup.h"

int main(int argc, char **argv)
{
    return tovel::MAIN(argc, argv);
}
