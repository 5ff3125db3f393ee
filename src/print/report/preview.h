#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;

namespace print::report {

class Report;
struct Pages;

// Draws one page (0-based) at `dotsPerInch` for the screen.
using PageRenderer = std::function<QImage(const Pages& pages, int page, double dotsPerInch)>;
void setPageRenderer(PageRenderer r);
QImage renderPage(const Pages& pages, int page, double dotsPerInch);

// Prints a report's pages from the preview's print tool (the printer dialog lives behind this).
using PrintHandler = std::function<void(Report&)>;
void setPrintHandler(PrintHandler h);

// The preview of one layout: pages, zoom, page navigation, the print tool and the layout's own tools.
// It keeps its layout alive while open; closing it closes the layout.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(std::shared_ptr<Report> report, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Re-reads the layout's pages, tools and print right.
    void refresh();
    int currentPage() const { return page_; }  // 0-based
    int pageCount() const;
    void setPage(int page);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    QAction* tool(const QString& caption) const;
    const std::shared_ptr<Report>& report() const { return report_; }
    // The layout is going away on its own: forget it.
    void detach();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void paintPage();

    std::shared_ptr<Report> report_;
    QToolBar* toolbar_ = nullptr;
    QAction* print_ = nullptr;
    QAction* first_ = nullptr;
    QAction* prev_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* image_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<QAction*> extra_;
    int page_ = 0;
    double zoom_ = 1.0;
};

}  // namespace print::report
