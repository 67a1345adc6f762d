#include "grab/GrabTypes.h"
