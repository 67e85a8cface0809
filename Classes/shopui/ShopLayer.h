#pragma once

#include "shell/ZVLayer.h"

/// The shop screen.
class ShopLayer : public ZVLayer {
public:
    void setEnabled(bool enabled);
};
