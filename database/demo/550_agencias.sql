-- The agencies' staff positions and regional supervisors, and where the agency form looks up a place.
INSERT INTO ventasagencias_plazas (idplazaagencia, nombre, tipo, idusuariocrea) VALUES
    (1, 'SUPERVISOR METROPOLITANO', 1, 'admin'),
    (2, 'SUPERVISOR OCCIDENTE', 1, 'admin'),
    (3, 'ENCARGADO AGENCIA CENTRAL', 2, 'admin'),
    (4, 'ENCARGADO AGENCIA XELA', 2, 'admin'),
    (5, 'COORDINADOR DE TIENDAS', 3, 'admin');
SELECT setval(pg_get_serial_sequence('ventasagencias_plazas', 'idplazaagencia'), 5);
SELECT setval(pg_get_serial_sequence('regiones', 'idregion'), (SELECT max(idregion) FROM regiones));
SELECT setval(pg_get_serial_sequence('ventasagencias', 'idagencia'), (SELECT max(idagencia) FROM ventasagencias));
UPDATE regiones SET idsupervisor = CASE idregion WHEN 1 THEN 1 WHEN 2 THEN 2 END, idusuariocrea = 'admin';
UPDATE ventasagencias SET idencargado = 2 + idagencia,
                          encargado = (SELECT nombre FROM ventasagencias_plazas WHERE idplazaagencia = 2 + idagencia)
 WHERE idagencia IN (1, 2);
INSERT INTO parametros (parametro, valor) VALUES ('MapasBusqueda', 'https://www.google.com/maps/search/')
ON CONFLICT DO NOTHING;
