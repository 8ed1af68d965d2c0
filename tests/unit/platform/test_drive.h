// Drive C: for tests: the Wine prefix's own drive_c, or a fresh host folder
// mapped as C: in the portable backend.
#pragma once

bool PrepareTestDriveC();
