#include "pickers/PickerTypes.h"
