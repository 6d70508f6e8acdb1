#pragma once
#include "../../eqfix/judge.h"
