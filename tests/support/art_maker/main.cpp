// The art process for the render tests: the same entry the game hands its art runs to.
#include "engine/render/ArtMaker.h"

int main(int argc, char** argv) { return Engine::ArtMaker::RunChild(argc, argv); }
