-- Price regions: codes and descriptions for the company's regions; Occidente raises soaps 5 % and
-- oils 3 % for its customers and the orders of PX (Quetzaltenango), Sur rice 7.5 % for its customers
-- and the back orders (BO). Metropolitana raises nothing. Region 0 is every region.
UPDATE zonas SET codigozona = 'MET', descripcion = 'CIUDAD CAPITAL Y MUNICIPIOS VECINOS', idusuariocrea = 'admin' WHERE idzona = 1;
UPDATE zonas SET codigozona = 'OCC', descripcion = 'ALTIPLANO OCCIDENTAL, ATENDIDO DESDE QUETZALTENANGO', idusuariocrea = 'admin' WHERE idzona = 2;
UPDATE zonas SET codigozona = 'SUR', nombrezona = 'COSTA SUR', descripcion = 'ESCUINTLA Y LA COSTA DEL PACIFICO', idusuariocrea = 'admin'
 WHERE idzona = 3;
INSERT INTO zonas_familias (idzona, idfamilia, incremento, idusuario) VALUES
    (2, 2, 0.05, 'admin'), (2, 4, 0.03, 'admin'), (3, 5, 0.075, 'admin');
INSERT INTO zonas_series (idzona, serie, idusuario) VALUES (2, 'PX', 'admin'), (3, 'BO', 'admin');
