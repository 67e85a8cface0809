/*
 * Joins the scroll view to the rows of its content and acts as its own delegate. Each scroll
 * callback compares the drag state with the last one passed on, and the rows are told when it
 * changes.
 */
#include "shopui/popups/CurrencyScrollView.h"

#include "shopui/popups/CurrencyPickerContent.h"

#include <iostream>

using namespace engine;

CurrencyScrollView* CurrencyScrollView::create(const Size& viewSize, Node* container) {
    return createWith<CurrencyScrollView>(&CurrencyScrollView::initWithViewSize, viewSize, container);
}

void CurrencyScrollView::setContainer(CurrencyPickerContent* content) {
    if (!content) {
        return;
    }
    // Set before this object becomes the delegate, because scrollViewDidScroll goes straight to
    // the content's rows.
    m_content = content;
    m_rowsActive = true;
    ScrollView::setContainer(content);
    std::cout << "_viewSize.width = " << getViewSize().width << '\n';
    std::cout << "_viewSize.height = " << getViewSize().height << '\n';
    setDelegate(this);

    // A row that has scrolled out of sight lies over the close button, and must not sell through it.
    for (const auto& row : content->getRows()) {
        for (ZVControlButton* button : row->getButtons()) {
            button->setContentNodeAttributes(this, getViewSize());
        }
    }
}

void CurrencyScrollView::scrollViewDidScroll(ScrollView* /*view*/) {
    const bool active = !isDragging();
    // Scrolling reports many times during one drag, and this keeps the loop to its start and end.
    if (active == m_rowsActive) {
        return;
    }
    m_rowsActive = active;
    for (const auto& row : m_content->getRows()) {
        row->setActive(active);
    }
}
