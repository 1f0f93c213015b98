#include "app/Game.h"
#include "engine/host/Host.h"

int main(int argc, char** argv)
{
    const tide::Application tidebrick{.title = "Tidebrick",
                                      .name = "tidebrick",
                                      .version = TIDEBRICK_VERSION,
                                      .icon = "Atlas/app/icon.png",
                                      .start = tide::StartGame};
    return tide::RunApplication(tidebrick, argc, argv);
}
