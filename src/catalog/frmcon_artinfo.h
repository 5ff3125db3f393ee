#pragma once
#include <QWidget>

// The small help panel of the article queries: the keys they serve, as fixed lines. It only shows text.
class frmCon_ArtInfo : public QWidget {
    Q_OBJECT
public:
    // `instalacion` decides whether the "[F5]" line shows.
    explicit frmCon_ArtInfo(int instalacion, QWidget* parent = nullptr);
};
