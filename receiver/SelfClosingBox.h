// A message box that closes itself: shown as usual, and closed as if its OK
// button were pressed once its time is up, so that a box nobody can see (a
// service's, on a desktop no user looks at) never holds the program.
#pragma once

namespace receiver {

// An OK box with no owner window, closed after `closeAfterMs` at the latest.
void ShowSelfClosingBox(const char* text, const char* caption, unsigned closeAfterMs);

}  // namespace receiver
