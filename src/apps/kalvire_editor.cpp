// The level editor.
#include "platform/run.h"
#include "scenes/editor_scene.h"

int main() {
    return kalvire::run(kalvire::editorProgram());
}
