/*
 * Starts the group manager with the setup from gruppeProgram.
 */
#include "group_main.h"

int main(int argc, char* argv[])
{
    return runProgram(argc, argv, gruppeProgram());
}
