// The game.
#include "platform/run.h"
#include "scenes/live_scenes.h"

// What the run returns becomes the exit status of the process.
int main() {
    return kalvire::run(kalvire::kalvireProgram());
}
