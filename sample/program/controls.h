// The common controls of the sample program, which stands for the application that prints.
#pragma once

namespace vasko::sample {

// For the windows that the calling thread makes from now on.
void PrepareControls();

}  // namespace vasko::sample
