#pragma once
#include "reports/ventanareporte.h"
#include "shell/registro.h"

class QLineEdit;

// The stores' commission data of a month, written to a workbook.
class frmRep_Tiendas : public reports::VentanaReporte {
    Q_OBJECT
public:
    explicit frmRep_Tiendas(const shell::ArgumentosVentana& argumentos = {});
    bool Excel();

    // The statement for the month and year boxes: an empty box is 0.
    static db::Statement Sentencia(const QString& mes, const QString& ano);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* Mes_ = nullptr;
    QLineEdit* Ano_ = nullptr;
    bool abrirMenu_ = true;
};
