// Counts the copies of ZEL.exe started from one image file.
#pragma once

// Adds this copy to the count; false when another copy was there first.
// The count is never lowered: it goes back to 0 only when the last process
// that maps the image has ended.
bool ClaimFirstCopy();
