#pragma once

// A receipt whose archived reply was not read whole shows what was read and
// tells the user so.
void alertIfNotReadWhole(bool readWhole);
