// The application's title: the main window's caption and the caption of
// every message box that reports a rule the user broke.
#pragma once

constexpr char kAppTitle[] = "ZEL PC Kit";
