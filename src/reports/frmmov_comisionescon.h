#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLineEdit;
class QTabWidget;

namespace ui {
class Grilla;
}

// "Comisiones Vendedores", the commissions desk: the months of a year with a recorded sales rate, and
// for the month double-clicked every seller's figures as the database computes them. Its toolbar
// opens the month-rate window, the list of cuts and the goal import, and exports the sellers' grid.
class frmMov_ComisionesCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_ComisionesCon(const shell::ArgumentosVentana& argumentos = {});

    // Reloads the month grid for the year in `Ano`.
    void GetDataComisiones();
    // Loads the sellers of the selected month row and brings their tab to the front.
    void GetVendedores();
    // The sellers' grid from its headings and column 1, in a new workbook the spreadsheet program shows.
    void ExportarExcel();
    // The window a toolbar key opens: "CM", "CO", "ME".
    void Abrir(const QString& clave);

    // Where the last export was written.
    QString ultimoLibro() const { return ultimoLibro_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* Ano_ = nullptr;
    QTabWidget* SSTab1_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    ui::Grilla* vsVendedores_ = nullptr;
    QString ultimoLibro_;
    bool abrirMenu_ = true;
};
