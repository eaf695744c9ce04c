// vidizozad-script: the program's main window and about box, headless,
// driven by user actions read from standard input, one a line.

#include <iostream>

#include "script/session.h"

int main() {
    std::ios::sync_with_stdio(false);
    return script::runSession(std::cin, std::cout);
}
