#pragma once
#include "invoicing/frmmov_facturacionaju_logica.h"
#include "shell/registro.h"
#include "ui/modelofilas.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
class QTreeView;

// "Reasignacion de entregas": moves part or all of one order line of the invoicing queue to another
// warehouse and batch. Opened by F10 in the invoicing window with the line's values (IdTabla,
// IdArticulo, Descripcion, Presentacion, Cantidad as shown, Lote, BODEGA); the opener waits, disabled.
class frmMov_FacturacionAju : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_FacturacionAju(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void CargarLotes();
    void Grabar();

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir(const shell::ArgumentosVentana& a);
    void activar();

    qint64 idTabla_ = 0;
    QLabel* Cantidad_ = nullptr;
    QTreeView* lvLotes_ = nullptr;
    ui::ModeloFilas<frmMov_FacturacionAjuLogica::Lote>* lotes_ = nullptr;
    QLineEdit* NCantidad_ = nullptr;
    bool mostrada_ = false;
};
