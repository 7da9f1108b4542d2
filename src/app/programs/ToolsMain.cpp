// The authoring tools' entry point.

#include "app/GameScene.h"
#include "tools/cli/CommandLine.h"

int main(int argc, char** argv) {
    return tavorin::runTools(argc, argv, tavorin::buildGameScene);
}
