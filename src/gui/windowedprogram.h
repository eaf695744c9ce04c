#pragma once
// The windowed program once its QApplication exists: the look, the program
// with its main window and about box on screen, and the event loop.

namespace gui {

// Starts the program up in the working directory, shows the main window and
// runs the event loop until it closes; returns the loop's exit status.
int runVidizozad();

}  // namespace gui
