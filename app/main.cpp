/*
 * Program entry: window registration runs first, then General::Main's result becomes the exit
 * code.
 */
#include "shell/general.h"
#include "ventanas.h"

int main(int argc, char** argv)
{
    RegistrarVentanas();
    return General::Main(argc, argv);
}
