// The older front end and the prototypes.
#include "platform/run.h"
#include "scenes/legacy/legacy_program.h"

int main() {
    return kalvire::run(kalvire::legacyProgram());
}
