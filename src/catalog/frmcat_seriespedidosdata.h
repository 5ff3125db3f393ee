#pragma once
#include "ui/ventanadatos.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Series Pedidos": one order series, new or the one named. A successful save announces the series
// (`grabado`) and closes. In single-series mode (SFUnica "S") the description and the type stay as
// they are; the server's Modifica "N" locks the type.
class frmCat_SeriesPedidosData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = true;
        QString serie;
    };
    static frmCat_SeriesPedidosData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SeriesPedidosData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;

private:
    void cargar();

    bool nuevo_;
    QString serieAbierta_;
    QHash<QString, QWidget*> campos_;
    QLineEdit *serie_, *descripcion_, *lineas_, *largo_, *maxD_;
    QComboBox *formato_, *tipo_;
    QCheckBox *reservas_, *chkMaxD_;
    ui::Auditoria* auditoria_;
};
