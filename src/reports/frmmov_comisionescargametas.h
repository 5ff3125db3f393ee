#pragma once
#include "reports/comisiones.h"
#include "ui/ventana.h"

#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;

namespace platform {
struct XlsxSheet;
}

// "Cargar Metas": sellers' goals for a month read from the users' workbook (first sheet: the seller in
// A and the goal in B from row 2 to the first empty A) and recorded row by row against a goal table.
// Each row is marked in the workbook itself: A:B filled with colour 43 when accepted, 3 when refused,
// with the reason in C. The window closes after an import, or when the file choice is cancelled.
class frmMov_ComisionesCargaMetas : public ui::Ventana {
    Q_OBJECT
public:
    static frmMov_ComisionesCargaMetas* Abrir(QWidget* origen);
    frmMov_ComisionesCargaMetas();
    void Cargar();
    void VerTabla();

    static std::optional<QString> Revisar(const QString& mes, const QString& ano, const QString& tabla);

    // One sheet row as the import reads it: the code, and the goal when B reads as a number.
    using Fila = reports::comisiones::FilaMeta;
    static Fila LeerFila(const platform::XlsxSheet& hoja, int fila) { return reports::comisiones::LeerFilaMeta(hoja, fila); }
    // The copy kept beside the user's file before the results are written into it.
    static QString Respaldo(const QString& archivo);

private:
    QComboBox* Mes_ = nullptr;
    QLineEdit* Ano_ = nullptr;
    QComboBox* Tabla_ = nullptr;
};
