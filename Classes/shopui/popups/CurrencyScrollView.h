#pragma once

#include "engine/ui/ScrollView.h"

class CurrencyPickerContent;

/// Scrolls the currency popup's rows, which take no taps while the player drags.
class CurrencyScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static CurrencyScrollView* create(const engine::Size& viewSize, engine::Node* container);

    void setContainer(CurrencyPickerContent* content);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

private:
    CurrencyPickerContent* m_content = nullptr;
    bool m_rowsActive = false;
};
