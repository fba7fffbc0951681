#pragma once

namespace runners {

// The entry of a road's list of `count` colour settings that `index` names. An index beyond the list is logged as
// "Wrong Color Index" and a random entry is taken instead; an empty list gives -1.
int CheckedColorIndex(int index, int count);

}  // namespace runners
