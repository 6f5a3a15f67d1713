#pragma once
#include "platform/ui/TForm.h"

// The program: single-instance guard, splash, checks, settings, the program-wide objects
// and forms, the message loop, and the tear-down. Returns 0 on every path.
int WinMain();
// The owner of start-up's message boxes: the splash while it exists, else the application.
plat::HWND GetMessageBoxOwner();

extern plat::AnsiString StartDirectory;
