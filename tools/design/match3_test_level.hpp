// "match3 test": the designers' test of one level in the game itself.
#pragma once

namespace CLI {
class App;
}

namespace design {

// Added under the "match3" command.
void AddMatch3TestCommand(CLI::App& match3);

}  // namespace design
