#pragma once
// The windowed program once its QApplication exists: the look, the session
// with its main window on screen, and the event loop.

namespace gui {

// Starts the program in the working directory, shows the main window and
// runs the event loop until it closes; returns the loop's exit status.
// Without mayWrite the run writes no file.
int runVidizozad(bool mayWrite);

}  // namespace gui
