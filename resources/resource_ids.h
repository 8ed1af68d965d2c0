// Resource ids shared by installer.rc and the program.
#pragma once
