#pragma once

#include <string>
#include <vector>

/// One topic of the help: a title, and sections of a subtitle, a body and the height that they take.
class HelpItem {
public:
    HelpItem() = default;
    explicit HelpItem(std::string title) : m_title(std::move(title)) {}

    void setTitle(std::string title) { m_title = std::move(title); }
    std::string getTitle() const { return m_title; }

    /// Gives the new number of subtitles.
    int addSubtitle(std::string subtitle) {
        m_subtitles.push_back(std::move(subtitle));
        return getNumSubtitle();
    }
    /// These two append, whatever the index.
    void addBody(int index, std::string body, int height) {
        m_bodies.push_back(std::move(body));
        setHeight(index, height);
    }
    void setHeight(int /*index*/, int height) { m_heights.push_back(height); }

    /// These throw std::out_of_range.
    std::string getSubtitle(int index) const { return m_subtitles.at(index); }
    std::string getBody(int index) const { return m_bodies.at(index); }
    int getHeight(int index) const { return m_heights.at(index); }
    int getNumSubtitle() const { return static_cast<int>(m_subtitles.size()); }

private:
    std::string m_title;
    std::vector<std::string> m_subtitles;
    std::vector<std::string> m_bodies;
    std::vector<int> m_heights;
};

/// The seven topics, from the top of the list.
std::vector<HelpItem> createHelpItems();
