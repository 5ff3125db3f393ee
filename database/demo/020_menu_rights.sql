-- Rights of the demo users. Each demo user's password is its login id (admin's is "admin").
INSERT INTO usuarios (idusuario, nombre, clave, idusuariocrea) VALUES
    ('admin',    'ADMINISTRADOR DEL SISTEMA', hash_clave('admin'),    'sys'),
    ('ventas1',  'VENDEDOR UNO',              hash_clave('ventas1'),  'sys'),
    ('ventas2',  'VENDEDOR DOS',              hash_clave('ventas2'),  'sys'),
    ('factura1', 'FACTURADOR UNO',            hash_clave('factura1'), 'sys'),
    ('caja1',    'CAJERO UNO',                hash_clave('caja1'),    'sys'),
    ('super1',   'SUPERVISOR DE VENTAS',      hash_clave('super1'),   'sys')
ON CONFLICT (idusuario) DO NOTHING;

-- The administrator holds every code.
INSERT INTO usuarios_permisos (idusuario, idmenu, idusuariocrea)
SELECT 'admin', idmenu, 'sys' FROM menu_codigos
ON CONFLICT DO NOTHING;

INSERT INTO usuarios_permisos (idusuario, idmenu, idusuariocrea)
SELECT u.idusuario, c.codigo, 'sys'
FROM (VALUES ('ventas1'), ('ventas2')) AS u (idusuario)
CROSS JOIN unnest(ARRAY['VC6', 'VM0', 'VM9', 'VM17', 'VM28', 'VO0', 'VO1', 'VO2', 'VO3', 'VO6', 'VO7',
                        'VR4', 'VR12', 'ZZZ']) AS c (codigo)
ON CONFLICT DO NOTHING;

INSERT INTO usuarios_permisos (idusuario, idmenu, idusuariocrea)
SELECT 'factura1', c.codigo, 'sys'
FROM unnest(ARRAY['VC6', 'VC9', 'VM3', 'VM5', 'VM8', 'VM13', 'VM15', 'VM21', 'VM22', 'VO0', 'VO1', 'VO3',
                  'VO9', 'VR1', 'VR11', 'VR12', 'VA1', 'VX03', 'VX05', 'AD05', 'ZZZ']) AS c (codigo)
ON CONFLICT DO NOTHING;

INSERT INTO usuarios_permisos (idusuario, idmenu, idusuariocrea)
SELECT 'caja1', c.codigo, 'sys'
FROM unnest(ARRAY['VC7', 'VM4', 'VM12', 'VM24', 'VO3', 'VO4', 'VO8', 'VA0', 'VA3', 'AD05', 'ZZZ']) AS c (codigo)
ON CONFLICT DO NOTHING;

INSERT INTO usuarios_permisos (idusuario, idmenu, idusuariocrea)
SELECT 'super1', c.codigo, 'sys'
FROM unnest(ARRAY['VC0', 'VC1', 'VC6', 'VC15', 'VM0', 'VM1', 'VM2', 'VM6', 'VM7', 'VM10', 'VM11', 'VM14',
                  'VM16', 'VM17', 'VM20', 'VM28', 'VO0', 'VO1', 'VO2', 'VO3', 'VO6', 'VO7', 'VO9', 'VR0', 'VR1',
                  'VR2', 'VR4', 'VR8', 'VR12', 'VR14', 'VX01', 'VX02', 'VX03', 'VX04', 'AD03', 'AD05', 'COS',
                  'X12', 'ZZZ']) AS c (codigo)
ON CONFLICT DO NOTHING;

