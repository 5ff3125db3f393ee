#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace catalog {
class PanelAuditoria;
}

// "Series Pedidos": one order series, new (`nuevo`) or the one named by the Tag. A successful save
// reloads the list (its GetSeriesPed) and closes. In single-series mode (SFUnica "S") the description
// and the type stay as they are; the server's Modifica "N" locks the type.
class frmCat_SeriesPedidosData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesPedidosData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cargar();

    QPointer<QWidget> origen_;
    bool nuevo_;
    QString serieAbierta_;
    bool abierta_ = false;
    QLineEdit *serie_, *descripcion_, *lineas_, *largo_, *maxD_;
    QComboBox *formato_, *tipo_;
    QCheckBox *reservas_, *chkMaxD_;
    catalog::PanelAuditoria* auditoria_;
};
