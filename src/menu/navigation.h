#pragma once

// The menu's step of every frame: runs the open page and reads the navigation input, or watches for the open input.
void subMenuHandler();

// Runs the current page. Defined with the pages.
void subMenuSwitch();

void SetMenuPage(int page);
void SetMenuPrevious(int levels);
void SetMenuClosed();

// Goes back with the cursor on the first row, for when the row that it came from may be gone.
void backToFirstRow(int levels);
