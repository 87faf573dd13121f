// Takes the place of the game's executable: starts the stand-in loader, which loads Throngfall.asi from the same
// folder.

extern "C" int playScenario(const char* name);

int main(int argc, char** argv) { return playScenario(argc > 1 ? argv[1] : "game"); }
